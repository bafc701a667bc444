// The games on two machines. The script beside this file makes the machines, a certificate
// authority and the cloud, and hands them over as the last six arguments.
#include <gmock/gmock.h>

#include <cstdio>

#include "machines/Machines.h"
#include "support/ServerCloud.h"

int main(int argc, char** argv) {
  using namespace vomple;
  testing::InitGoogleMock(&argc, argv);
  if (argc != 7) {
    std::fprintf(
        stderr,
        "usage: %s [TEST_OPTIONS] CLOUD PLAIN_CLOUD OPERATOR_KEY AUTHORITY MACHINE MACHINE\n"
        "Run it through the script two-machines, which makes them all.\n",
        argv[0]);
    return 2;
  }
  ServerCloud::address = argv[1];
  Machines::plainCloud = argv[2];
  ServerCloud::operatorKey = argv[3];
  Machines::authority = argv[4];
  Machines::first = argv[5];
  Machines::second = argv[6];
  return RUN_ALL_TESTS();
}
