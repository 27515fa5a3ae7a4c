/*
 * Hides or destroys the direct children of an object.
 */
#include "engine/scene/ObjectUtils.h"

#include "engine/scene/SceneObject.h"

void ObjectUtils::DeactiveChildrens(const SceneObject& root) {
    // Walks a copy, since callbacks of a hidden child may change the list.
    const std::vector<SceneObject*> children(root.Children().rbegin(), root.Children().rend());
    for (SceneObject* child : children) child->SetActive(false);
}

void ObjectUtils::DestoryChildrens(const SceneObject& root) {
    for (int index = root.ChildCount(); index-- > 0;) root.Child(index).Destroy();
}
