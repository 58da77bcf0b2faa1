// A view that lists the elements of a JSON array, one row for each.
#pragma once

#include <vector>

#include "platform/data/json.h"
#include "platform/scene/scenes.h"

namespace kv {

// A Row has the type of its record as Data, and an Init that takes one.
template <typename Row>
class RowList : public Component {
public:
  using Data = typename Row::Data;

  Handle<Object> membersHolder;
  Template elementPrefab;
  std::vector<Handle<Row>> elementList;
  std::vector<Data> membersData;

  void ClosePopUp() {
    ClearRows();
    GetObject().SetActive(false);
  }

protected:
  void ClearRows() {
    for (const auto& row : std::exchange(elementList, {})) row->GetObject().Destroy();
    membersData.clear();
  }

  // One element that cannot be read leaves the list empty, and throws.
  void BuildRows(const Json& elements) {
    ClearRows();
    for (const Json& element : elements) membersData.emplace_back(element);
    for (const Data& data : membersData) {
      elementList.push_back(Instantiate(elementPrefab, membersHolder).template Get<Row>());
      elementList.back()->Init(data);
    }
  }
};

}  // namespace kv
