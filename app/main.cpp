/*
 * Passes the arguments after the program's name to the host.
 */
#include <iostream>

#include "app/host.hpp"

int main(int argc, char** argv) {
    return ril::host::run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
