# A shotgun with a sweet, rising chime.
shotgun thump=120 body=620 length=380 tail=750
bell 70 -11 900 1047
bell 150 -11 900 1319
bell 230 -10 1100 1568
finish 1050 -14
