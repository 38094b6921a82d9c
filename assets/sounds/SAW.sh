# A light machine gun: a quicker thud and a bright rattle.
machine_gun snap=-2 thump=155 body=820 length=155
rattle 2900
finish 280 -17
