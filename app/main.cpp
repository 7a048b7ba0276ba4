#include <cstdio>

int main() {
    std::puts("ril " RIL_VERSION);
    return 0;
}
