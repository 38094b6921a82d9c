# A pump shotgun with a duller boom and a wooden pump.
shotgun thump=95 body=420 length=430 tail=800
rack 350 -5 1400
finish 880 -14
