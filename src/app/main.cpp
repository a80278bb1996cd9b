// The nivorel program.
#include "app/Startup.h"

int main(int argc, char* argv[])
{
    return Startup::nivorelMain(argc, argv);
}
