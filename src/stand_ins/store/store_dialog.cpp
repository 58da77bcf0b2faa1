#include "stand_ins/store/store_dialog.h"

#include "platform/scene/scenes.h"

namespace kv {

void StoreDialog::Open(const StoreProduct& product, Completion done) {
  Object& dialog = Instantiate(LoadTemplate(kTemplate));
  dialog.KeepAcrossScenes();
  open_ = dialog.Get<StoreDialog>();
  open_->done_ = std::move(done);
  open_->showProduct(product);
}

void StoreDialog::End(bool confirmed) {
  GetObject().Destroy();
  done_(confirmed);
}

}  // namespace kv
