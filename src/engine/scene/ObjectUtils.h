#pragma once

class SceneObject;

/// Operations on all direct children of an object, from the last to the first.
class ObjectUtils {
public:
    static void DeactiveChildrens(const SceneObject& root);
    static void DestoryChildrens(const SceneObject& root);
};
