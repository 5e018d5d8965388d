// An in-memory keychain behind the program's secret store while it lives, in place of the store
// the process had, which is put back as it goes. Made once the core thread runs, and dropped after
// the driver that read it.
#pragma once

#include "../tool/CoreThreadHelpers.h"
#include "MemoryKeychain.h"

#include "app/App.h"
#include "app/KeychainSecretStore.h"

#include <memory>

namespace orvelle::test {

class KeychainInUse {
public:
	KeychainInUse()
	    : mStore(std::make_unique<KeychainSecretStore>(mKeychain.backend(), App::getKestrovaThread())),
	      mPrevious(SecretStore::get()) {
		SecretStore::install(mStore.get());
	}
	~KeychainInUse() {
		SecretStore::install(mPrevious);
		// In its thread, where its completions arrive.
		runInCoreThread([this] { mStore.reset(); });
	}
	KeychainInUse(const KeychainInUse &) = delete;
	KeychainInUse &operator=(const KeychainInUse &) = delete;

	MemoryKeychain &keychain() {
		return mKeychain;
	}
	KeychainSecretStore &store() {
		return *mStore;
	}

private:
	MemoryKeychain mKeychain;
	std::unique_ptr<KeychainSecretStore> mStore;
	SecretStore *mPrevious;
};

} // namespace orvelle::test
