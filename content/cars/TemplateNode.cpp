/*
 * Creates a named object under its parent, places it in the parent's space and switches it off
 * when asked, before returning its transform.
 */
#include "content/cars/TemplateNode.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace vd {

engine::Transform* TemplateNode(std::string name, engine::Transform* parent,
                                const engine::Vector3& localPosition, bool active) {
    engine::GameObject* go = engine::GameObject::Create(std::move(name), parent);
    go->transform()->SetLocalPosition(localPosition);
    if (!active) go->SetActive(false);
    return go->transform();
}

}  // namespace vd
