# A pump shotgun: a wide boom and a steel pump.
shotgun
rack 390 -6 2000
finish 950 -14
