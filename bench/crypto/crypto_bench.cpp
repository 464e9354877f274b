// Throughput of engine/crypto against OpenSSL's EVP interface called
// directly on the same buffers in the same run. Our wrappers should cost
// nothing measurable: the target is at least 0.95 of EVP's throughput.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/support/ratio_reporter.h"
#include "engine/crypto/aes_cbc.h"
#include "engine/crypto/digest.h"
#include "engine/crypto/random.h"

namespace {

using Velmo::Engine::Bytes;

constexpr size_t kShaSize = 64u << 20;
constexpr size_t kAesSize = 16u << 20;

const Bytes& Buffer(size_t size) {
  static std::map<size_t, Bytes> buffers;
  auto& buffer = buffers[size];
  if (buffer.empty()) {
    buffer = Velmo::Engine::RandomBytes(size).value_or(Bytes(size, 0x5a));
  }
  return buffer;
}

const Bytes kKey(32, 0x11);
const Bytes kIv(16, 0x22);

void BM_Sha256_Ours(benchmark::State& state) {
  const Bytes& data = Buffer(kShaSize);
  for (auto _ : state) {
    auto digest = Velmo::Engine::Sha256(data);
    benchmark::DoNotOptimize(digest);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kShaSize));
}

void BM_Sha256_Evp(benchmark::State& state) {
  const Bytes& data = Buffer(kShaSize);
  for (auto _ : state) {
    unsigned char digest[32];
    unsigned int size = 0;
    EVP_Digest(data.data(), data.size(), digest, &size, EVP_sha256(), nullptr);
    benchmark::DoNotOptimize(digest);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kShaSize));
}

void BM_Aes256CbcEncrypt_Ours(benchmark::State& state) {
  const Bytes& data = Buffer(kAesSize);
  for (auto _ : state) {
    auto cipher = Velmo::Engine::AesCbcEncrypt(kKey, kIv, data);
    benchmark::DoNotOptimize(cipher);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kAesSize));
}

// What a caller writing EVP by hand does: a fresh context, an output buffer
// of the padded size, one update and the final block.
void BM_Aes256CbcEncrypt_Evp(benchmark::State& state) {
  const Bytes& data = Buffer(kAesSize);
  for (auto _ : state) {
    Bytes out(data.size() + 16);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0;
    int total = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, kKey.data(), kIv.data());
    EVP_EncryptUpdate(ctx, out.data(), &n, data.data(), static_cast<int>(data.size()));
    total = n;
    EVP_EncryptFinal_ex(ctx, out.data() + total, &n);
    total += n;
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<size_t>(total));
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kAesSize));
}

// Five runs of each; the ratio uses the best CPU time of each side, which
// takes out most of the noise of a shared, busy machine.
BENCHMARK(BM_Sha256_Evp)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Sha256_Ours)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Aes256CbcEncrypt_Evp)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Aes256CbcEncrypt_Ours)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Velmo::Bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Throughput of ours over EVP's is EVP's time over ours.
  reporter.PrintRatio("sha256 throughput, ours / EVP", "BM_Sha256_Evp", "BM_Sha256_Ours", "target: at least 0.95");
  reporter.PrintRatio("aes256cbc throughput, ours / EVP", "BM_Aes256CbcEncrypt_Evp", "BM_Aes256CbcEncrypt_Ours",
                      "target: at least 0.95");
  benchmark::Shutdown();
  return 0;
}
