#pragma once

#include "Engine/Types/Describe.h"

/// A key plays the clip that has exactly its name.
BOOST_DEFINE_ENUM_CLASS(ESound, None, button_click, AA12, AKM, Army_machine, AUG, Bee_P90, COLT, DeadSoul, Destroyer,
                        Green_shortgun, Heart_Shortgun, KAWP, LAR, lava_colt, M4, Modernize_shortgun,
                        Modern_killing_Machine, Mil_snip, M870, PISTOLEER, Pink_Killing_machine, PM4, Owl_m16,
                        Shotgun_china, short_pistoleer, ST_compressor, SAW, US_colt, UMP, white_pistoleer, reload,
                        Lightsaber_Release, Lightsaber_Press, Lightsaber_Hold_Loop, danger, electro, hive, lightning,
                        python, blow_10, blow_15, blow_20, blow_25, blow_30, Vape_Couch_Female, Vape_Couch_Male,
                        Vape_Holding, Vape_ReFill)

BOOST_DEFINE_ENUM_CLASS(EMusic, None)
