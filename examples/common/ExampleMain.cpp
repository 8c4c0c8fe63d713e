// The main of every example's executable; the build names the example (EXAMPLE_SYMBOL).

#include "examples/common/Example.h"

extern const examples::Example EXAMPLE_SYMBOL;

int main(int argc, char** argv) {
    return examples::Run(EXAMPLE_SYMBOL, argc, argv);
}
