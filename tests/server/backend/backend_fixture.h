// The real backend with the shipped content, on a clock that the test moves.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/temporary_folder.h"
#include "server/backend/backend.h"
#include "server/backend/content/content.h"

namespace kv::server {

using Reply = nlohmann::json;

inline constexpr int kHour = 3600;
inline constexpr int kDay = 24 * kHour;
// Longer than the shortest match against the computer.
inline constexpr int kMatchSeconds = 40;

inline constexpr int kRefused = 1;
inline constexpr int kCannotOpen = 51;
inline constexpr int kCannotBuy = 52;
inline constexpr int kUnknownTicket = -5;
inline constexpr int kError = -100;
inline constexpr int kInvalidPayment = -6001;

struct TestUser {
  int id = 0;
  std::string device;
  std::string ticket;
};

class BackendFixture : public testing::Test {
protected:
  BackendFixture();

  // Starts the backend anew on the same database.
  void Restart();

  // `route` is "Controller/action". Post sends the fields alone; the others add the user's ticket.
  Reply Post(const std::string& route, const Fields& fields);
  Reply Succeeds(const TestUser& user, const std::string& route, Fields fields = {});
  // Expects that status, and that nothing stored has changed.
  void Fails(int status, const TestUser& user, const std::string& route, Fields fields = {});

  TestUser Register(const std::string& name);
  // A later launch, which replaces the user's ticket.
  Reply StartUp(TestUser& user);
  // Gives the "Matches" object of a match against the computer, which takes kMatchSeconds.
  Reply Play(const TestUser& user, int result, int goals = 0);

  // Every row of every table.
  std::string Stored() const;

  TemporaryFolder folder;
  std::int64_t now = 1'800'000'000 / kDay * kDay;
  BackendOptions options;
  const Content content;
  std::unique_ptr<Backend> backend;
  TestUser ann;
};

// A value of a reply as the text of a form field.
std::string Field(const Reply& value);

Balances BalancesIn(const Reply& header);

}  // namespace kv::server
