# A machine gun that pops like bubble gum.
machine_gun thump=175 body=900 length=130 tail=200 drive=11
ping 0 0 110 sine 420/2600
rattle 3500
finish 250 -17
