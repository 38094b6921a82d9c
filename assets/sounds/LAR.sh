# A battle rifle: the hardest punch of the rifles.
rifle crack=2000 snap=3 thump=130 body=1000 length=255 tail=420 drive=16
finish 420 -16
