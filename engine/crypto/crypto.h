// Everything engine/crypto offers, for callers that use several parts.
#pragma once

#include "engine/crypto/aes_cbc.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/bytes.h"
#include "engine/crypto/crypto_result.h"
#include "engine/crypto/digest.h"
#include "engine/crypto/guid.h"
#include "engine/crypto/hmac.h"
#include "engine/crypto/random.h"
#include "engine/crypto/rsa_public_key.h"
