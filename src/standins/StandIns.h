#pragma once

namespace standins {

class JavaHalf;

// Gives the current world a Java half, and answers the services that have no address.
void Install();
// The one installed in the current world.
JavaHalf& Java();

} // namespace standins
