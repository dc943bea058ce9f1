#include <cstdio>

int main() {
    std::puts("parabola");
    return 0;
}
