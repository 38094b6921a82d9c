# A sniper rifle: a huge crack, hills answering, and the bolt worked.
sniper
ping 0 -10 140 sine 5200/600
far_echo 290
rack 820 -14 2600
finish 1900 -13
