// The field that the user types into.
#pragma once

#include "platform/ui/input_field.h"
#include "scenes/kit/text.h"

namespace kv::kit {

// At its best 52 high. A limit of 0 is none.
InputField& AddInput(Parent parent, std::string name, const Place& place,
                     const Words& placeholder = {}, int characterLimit = 0);

}  // namespace kv::kit
