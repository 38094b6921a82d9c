# A ghost's gun: a hollow blast and a sinking wail.
gunshot snap=-8 thump=120 body=700 length=170 tail=300 drive=8
ping 0 -6 800 sine 990/330 tremolo 13 50
ping 0 -9 800 triangle 700/220 tremolo 9 50
whoosh 0 -11 520 2600/600 250 fade t 0.04 -0 0.45
room 70 -5
finish 750 -17
