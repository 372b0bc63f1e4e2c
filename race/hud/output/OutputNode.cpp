/*
 * Turns each published value into the one call a node's target accepts. Bind resolves the names
 * into a kind and a callable, and the SetData overloads use them to convert the value and pass it
 * on. Awake binds and Start registers with the manager, so a node whose names did not resolve by
 * then stays off the bus.
 */
#include "race/hud/output/OutputNode.h"

#include <functional>
#include <variant>

#include "core/text/DisplayCulture.h"
#include "engine/math/Mathf.h"
#include "race/hud/output/OutputManager.h"

namespace vd {

using engine::ui::ValueKind;

void OutputNode::Awake() { Bind(); }

void OutputNode::Start() {
    if (mBound) OutputManager::Instance()->RegisterOutputNode(this);
}

// Everything is reset first, so a failed rebind leaves kind None instead of the previous target,
// and the overloads that take a value then do nothing. Bind does not register the node; only Start
// does.
bool OutputNode::Bind() {
    mBound = false;
    mKind = ValueKind::None;
    mCall = {};
    mBindError.clear();
    mPattern = NumberPattern(stringFormat);
    if (!gameObject()) return false;
    engine::ui::Binding b = engine::ui::BindingRegistry::Instance().Resolve(
        *gameObject(), componentName, PropertyName, MethodName, MethodArg);
    if (!b.found) {
        mBindError = std::move(b.error);
        return false;
    }
    mBound = true;
    mKind = b.kind;
    mCall = std::move(b.call);
    return true;
}

void OutputNode::Text(std::string_view value) {
    if (auto* f = std::get_if<std::function<void(std::string_view)>>(&mCall)) (*f)(value);
}

void OutputNode::SetData(std::string_view value) {
    if (mKind != ValueKind::Text) return;
    std::string text(value);
    text += prefix;
    Text(text);
}

void OutputNode::SetData(std::int32_t value) {
    switch (mKind) {
        // An integer reads as its plain digits: no group separators in a score.
        case ValueKind::Text: Text(std::to_string(value) + prefix); break;
        case ValueKind::Float:
            if (auto* f = std::get_if<std::function<void(float)>>(&mCall)) (*f)(static_cast<float>(value));
            break;
        case ValueKind::Int:
            if (auto* f = std::get_if<std::function<void(int)>>(&mCall)) (*f)(value);
            break;
        case ValueKind::Bool:
            // Only a positive number counts as true: 1 gives true, 0 and -1 give false.
            if (auto* f = std::get_if<std::function<void(bool)>>(&mCall)) (*f)(value > 0);
            break;
        default: break;
    }
}

void OutputNode::SetData(float value) {
    switch (mKind) {
        // Unlike an integer, a float is shaped by stringFormat before the prefix text is appended.
        case ValueKind::Text: Text(mPattern.Format(value) + prefix); break;
        case ValueKind::Float:
            if (auto* f = std::get_if<std::function<void(float)>>(&mCall)) (*f)(value);
            break;
        case ValueKind::Int:
            // The fraction is dropped, not rounded: 2.9 arrives as 2.
            if (auto* f = std::get_if<std::function<void(int)>>(&mCall)) (*f)(engine::Mathf::TruncToInt(value));
            break;
        case ValueKind::Bool:
            // Compared without truncating, so 0.4 is true here although an Int target would get 0.
            if (auto* f = std::get_if<std::function<void(bool)>>(&mCall)) (*f)(value > 0);
            break;
        default: break;
    }
}

void OutputNode::SetData(bool value) {
    if (mKind != ValueKind::Bool) return;
    if (auto* f = std::get_if<std::function<void(bool)>>(&mCall)) (*f)(value);
}

// Checks the callable rather than mKind: a target bound with a parameter holds another alternative
// and ignores the signal.
void OutputNode::SetData() {
    if (auto* f = std::get_if<std::function<void()>>(&mCall)) (*f)();
}

}  // namespace vd
