#pragma once
// The resources compiled into the program: style sheets with their images, the cursor
// pictures and the kernel source (the icon theme "silk": GUI::UseIconTheme). Static libraries need their
// resources registered by hand; this does it once.

void initAppResources();
