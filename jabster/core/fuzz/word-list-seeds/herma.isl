wombat
platypus
blobfish
sea cucumber
sea slug
jellyfish
barnacle
hedgehog
hamster
gerbil
tadpole
glow-worm
garden gnome
sock puppet
scarecrow
teapot
toaster
robot
yeti
dust bunny
hairball
bog monster
cabbage
turnip
mushroom
puffball
tumbleweed
doorstop
paperweight
rubber duck
pancake
pudding
haggis
noodle
potato
pickle
lint ball
gremlin
goblin
troll
penguin
llama
sloth
dodo
space potato
