#pragma once

#include <string_view>

#include "engine/markup/Template.h"

/// Pairs a type, as the tables spell it, with the field that holds its template.
template <class Owner>
struct TemplateChoice {
    std::string_view type;
    Asset<Template> Owner::* prefab;
};

/// Null for a type that is not among the choices.
template <class Owner>
const Template* ChooseTemplate(const Owner& owner, const auto& choices, std::string_view type) {
    for (const TemplateChoice<Owner>& choice : choices) {
        if (choice.type == type) return (owner.*choice.prefab).get();
    }
    return nullptr;
}
