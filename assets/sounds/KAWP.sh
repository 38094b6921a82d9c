# A sniper rifle: a huge crack, hills answering, and the bolt worked before the next shot can come.
sniper
ping 0 -10 140 sine 5200/600
far_echo 290
rack 600 -14 2600
finish 1900 -13
