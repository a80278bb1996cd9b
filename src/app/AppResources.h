#pragma once
// The resources compiled into the program: style sheets with their images, the icon
// theme "silk", the cursor pictures and the kernel source. Static libraries need their
// resources registered by hand; this does it once.

void initAppResources();
