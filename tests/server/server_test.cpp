#include "server/server.h"

#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/base/install_folder.h"
#include "platform/net/curl_transport.h"
#include "platform/temporary_folder.h"
#include "support/realtime/server_program.h"

namespace kv {
namespace {

using testing::HasSubstr;

DownloadRef Send(int port, const std::string& path, std::optional<Form> form) {
  const auto transport = MakeCurlTransport();
  const auto download = std::make_shared<Download>();
  transport->Start({fmt::format("http://127.0.0.1:{}{}", port, path), std::move(form)}, download);
  for (; !download->IsDone(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
    transport->Pump();
  }
  return download;
}

nlohmann::json Call(int port, const std::string& route, const Form& form) {
  return nlohmann::json::parse(Send(port, "/v1/services/" + route, form)->Text());
}

Form Registration(const std::string& name) {
  return Form()
      .AddField("nombre", name)
      .AddField("deviceuid", "phone")
      .AddField("idioma", "en")
      .AddField("tipo_login", 1);
}

TEST(Server, TheProgramOutlivesBadRequestsAndKeepsItsUsersAcrossRestarts) {
  const TemporaryFolder folder;
  const std::string name = "Zoë & co=1+%";
  {
    const ServerProgram server(folder / "data");
    const std::string path = "/services/Users/register";
    EXPECT_NE(Send(server.port, "/elsewhere", Form())->Error(), "");
    EXPECT_NE(Send(server.port, path, std::nullopt)->Error(), "");
    EXPECT_NE(Send(server.port, path, Registration(std::string(2 << 20, 'a')))->Error(), "");
    EXPECT_EQ(Call(server.port, "Users", Form())["status"], -100);
    EXPECT_EQ(Call(server.port, "Users/register", Registration({"a\0b", 3}))["status"], -100);
    EXPECT_EQ(Call(server.port, "Users/register", Registration(name))["status"], 0);
  }
  const ServerProgram server(folder / "data");
  nlohmann::json reply =
      Call(server.port, "KVQConfig/getData", Form().AddField("deviceuid", "phone"));
  EXPECT_EQ(reply["usuario"]["nombre"], name);

  const Form order = Form()
                         .AddField("data", R"({"orderId":"kickvale.coins.small"})")
                         .AddField("ticket", reply["Users"]["ticket"].get<std::string>());
  EXPECT_EQ(Call(server.port, "InAPPPurchases/insertTemp", order)["status"], -6001);
}

TEST(Server, OnItsOwnThreadItAnswersAtOnceAndHoldsItsPort) {
  server::ServerOptions options{.backend = {.contentFolder = InstallFolder() / "content"}};
  {
    server::Server embedded(options);
    embedded.Start();
    options.port = embedded.Port();
    EXPECT_EQ(Call(options.port, "Users/register", Registration("Ann"))["status"], 0);
    EXPECT_THAT([&] { server::Server second(options); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Cannot listen")));
  }
  EXPECT_NE(Send(options.port, "/services/KVQConfig/getURL", Form())->Error(), "");
}

}  // namespace
}  // namespace kv
