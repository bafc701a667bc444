// The games on two machines. The script beside this file makes the machines, a certificate
// authority and the cloud, and hands them over as the last five arguments.
#include <gmock/gmock.h>

#include <cstdio>

#include "machines/Machines.h"
#include "support/ServerCloud.h"

int main(int argc, char** argv) {
  using namespace vomple;
  testing::InitGoogleMock(&argc, argv);
  if (argc != 6) {
    std::fprintf(stderr,
                 "usage: %s [TEST_OPTIONS] CLOUD OPERATOR_KEY AUTHORITY MACHINE MACHINE\n"
                 "Run it through the script two-machines, which makes all five.\n",
                 argv[0]);
    return 2;
  }
  ServerCloud::address = argv[1];
  ServerCloud::operatorKey = argv[2];
  Machines::authority = argv[3];
  Machines::first = argv[4];
  Machines::second = argv[5];
  return RUN_ALL_TESTS();
}
