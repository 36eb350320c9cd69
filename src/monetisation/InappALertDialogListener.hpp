#pragma once
// InappALertDialogListener: the component of the in-app alert; the alert is all layout.
#include "platform/engine/Component.hpp"

namespace game {

class InappALertDialogListener : public engine::ComponentOf<InappALertDialogListener> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/InappAlertDialog";
};

} // namespace game
