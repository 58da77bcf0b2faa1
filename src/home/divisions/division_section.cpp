#include "home/divisions/division_section.h"

#include "core/sections/section_manager.h"
#include "platform/animation/animator.h"

namespace kv {

void DivisionSection::GoHome() {
  if (anim) anim->SetTrigger("MoveOut");
  sectionManager->DirectGoHome();
}

}  // namespace kv
