/*
 * Reads and writes secrets through QtKeychain jobs: each call makes one job, gives it its key, and
 * turns the job's finished signal into a call of the caller's handler. All jobs report to one
 * listener object, so destroying the store cuts off the answers still due.
 */
#include "engine/net/KeyStore.h"

#include <qt6keychain/keychain.h>

#include "engine/system/Log.h"

namespace wuguan {
namespace {

constexpr char kService[] = "wuguan";

class SystemKeyStore : public KeyStore {
 public:
  void Read(const std::string& name, ReadHandler done) override {
    auto* job = new QKeychain::ReadPasswordJob(kService);
    Start(job, name, [job, done = std::move(done)] {
      done(job->error() == QKeychain::NoError ? std::optional(job->binaryData().toStdString())
                                              : std::nullopt);
    });
  }

  void Write(const std::string& name, const std::string& secret, WriteHandler done) override {
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setBinaryData(QByteArray::fromStdString(secret));
    Start(job, name, [job, done = std::move(done)] { done(job->error() == QKeychain::NoError); });
  }

 private:
  // A job deletes itself when it has finished: the platform may still be working on it after we are gone.
  void Start(QKeychain::Job* job, const std::string& name, std::function<void()> finished) {
    job->setKey(QString::fromStdString(name));
    // With the fallback on, the library could keep the secret unprotected on a platform without a
    // key store.
    job->setInsecureFallback(false);
    // Connected before the start, so that the end of the job cannot be missed.
    QObject::connect(job, &QKeychain::Job::finished, &listener_,
                     [finished = std::move(finished)] { Guarded(finished); });
    job->start();
  }

  QObject listener_;
};

}  // namespace

std::unique_ptr<KeyStore> KeyStore::OfSystem() { return std::make_unique<SystemKeyStore>(); }

}  // namespace wuguan
