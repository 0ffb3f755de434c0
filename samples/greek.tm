alpha 7 a
beta  7 b
pi    7 p
