#pragma once

/// Tells the player that a price in premium currency is out of reach.
void ShowNotEnoughRodad();
