nanny goat
mother hen
broody hen
peahen
jenny donkey
drama queen
fusspot
busybody
chatterbox
prima donna
diva
ninny
nincompoop
silly goose
goose
dingbat
doofus
featherbrain
birdbrain
scatterbrain
twit
numpty
pudding
dumpling
dodo
princess of pickles
queen of clutter
countess of crumbs
baroness of blunders
duchess of dust
toadstool
tea cosy
dust bunny
pixie
bumblebee
jellyfish
bossy-boots
jabberjaw
windbag
gasbag
drama llama
chicken
turkey
tortoise
noodle
