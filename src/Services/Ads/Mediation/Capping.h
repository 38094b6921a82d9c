#pragma once

/// Counts of the player's steps between advertisements.
struct Capping {
    int selectItem = 0;
    int reload = 0;
    int selectGunToView = 0;
    int fireSaber = 0;
    int selectSaberToView = 0;
};
