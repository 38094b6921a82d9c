# A snub revolver: a blunt bang with a high ring.
revolver thump=200 body=1550 length=220 tail=600 drive=16
bell 5 -15 520 2630
finish 620 -15
