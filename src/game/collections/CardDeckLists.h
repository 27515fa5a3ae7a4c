#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/markup/Template.h"

class CardUI;
class Image;
class Text;
class Widget;
struct KaijuCardSave;

// What the city's deck popup and a dungeon's have in common: the list of the cards owned, sorted by the order the
// sort button has reached, the views kept for it, and the face of a card's detail.

using CardViews = std::map<std::string, Ref<CardUI>>;

/// The cards owned, in the sort order of the index.
std::vector<std::shared_ptr<KaijuCardSave>> SortedOwnedCards(int comparerIndex);
/// The order the sort button steps on to: after the last comes the first again.
int NextComparerIndex(int comparerIndex);
/// The game text id of the order's name.
const char* ComparerName(int comparerIndex);

/// The view of a card, made under the grid the first time it is asked for and kept in the map for the popup's life.
CardUI& CardViewOf(CardViews& views, const std::string& cardID, const Asset<Template>& prefab, SceneObject& grid);
/// Puts a view at its place in the grid's order, moving it there from another grid first.
void PlaceCardView(CardUI& view, SceneObject& grid, int index);

/// Fills the face of a card's detail: its picture, name and skill, and the troops the skill helps.
void ShowCardDetailFace(const KaijuCardSave& card, CardUI& face, Text& nameText, Text& skillText,
                        const Ref<Image>& targetImage1, const Ref<Image>& targetImage2, Widget& skillRow);
