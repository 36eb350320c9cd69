#pragma once
// Text: a label. The window draws `text` in the widget's rect; tests and the driver read it.
#include <string>

#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"

namespace engine {

class Text : public ComponentOf<Text> {
public:
    Text() = default;
    explicit Text(std::string t) : text(std::move(t)) {}

    enum class Align { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                       LowerLeft, LowerCenter, LowerRight };

    std::string text;
    std::string font = "Default";
    int fontSize = 36;
    Color color = Color::white();
    Align alignment = Align::MiddleCenter;
    bool richText = true;

    void setText(const std::string& t) { text = t; }

    std::string describe() const override;
    static void declareOperations(Operations<Text>& ops);
};

} // namespace engine
