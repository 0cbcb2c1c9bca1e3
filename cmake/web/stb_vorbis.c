// The Ogg Vorbis decoder's code for the page; a desktop build links it from Debian's libstb.
#include <stb_vorbis.h>
