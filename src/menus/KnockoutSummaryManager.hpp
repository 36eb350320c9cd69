#pragma once
// KnockoutSummaryManager: the knockout tournament's end notice over the after-battle screen, with
// the text its opener left in `descriptionText`.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {
class Text;
}

namespace game {

class KnockoutSummaryManager : public engine::ComponentOf<KnockoutSummaryManager> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/KnockoutEndSummary";
    static inline std::string descriptionText{};

    engine::Handle<engine::Text> description;

    void onWake() override;
    void okButtonClicked();
    // Bound in the template; the notice stays until OK.
    void closeButtonClicked() {}

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<KnockoutSummaryManager>& ops);
};

} // namespace game
