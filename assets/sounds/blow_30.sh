# The whole lungs, emptied.
exhale 3000 690
finish 3000 -20
