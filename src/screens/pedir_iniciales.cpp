// Until the real entry exists, every record is signed with the starting letters.
#include "screens/pedir_iniciales.h"

std::string pedir_iniciales(bool) { return "AAA"; }
