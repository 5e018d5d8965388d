// The fake Tovik7 service with its chat server and a fresh Tovik7Service over an in-memory
// keychain, for the messaging tests.
#pragma once

#include "FakeChatServer.h"
#include "MemoryKeychain.h"
#include "ServiceTestSupport.h"

#include "WaitLimit.h"
#include <QtTest>
#include <memory>

namespace orvelle::test {

struct ChatServiceFixture {
	std::unique_ptr<FakeTovik7Server> mServer;
	std::unique_ptr<FakeTovik7Account> mAccount;
	std::unique_ptr<FakeChatServer> mChat;
	std::unique_ptr<MemoryKeychain> mKeychain;
	std::unique_ptr<Tovik7Service> mService;

	void startFixture() {
		mServer = std::make_unique<FakeTovik7Server>();
		mAccount = std::make_unique<FakeTovik7Account>(*mServer);
		mChat = std::make_unique<FakeChatServer>(*mServer, *mAccount);
		mKeychain = std::make_unique<MemoryKeychain>();
		newService();
	}
	void stopFixture() {
		mService.reset();
		mKeychain.reset();
		mChat.reset();
		mAccount.reset();
		mServer.reset();
	}
	// A new service (a restart) on the same keychain.
	void newService() {
		mService = std::make_unique<Tovik7Service>();
		Tovik7ServiceTestAccess::setKeychain(*mService, mKeychain->backend());
	}
	QVariant read(const char *name) const {
		return mService->property(name);
	}
	int calls(const char *method) const {
		return int(mChat->calls(method).size());
	}
	// Signed in and connected, once the first directory, presence and history requests are answered.
	void connectChat() {
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		const int presence = calls("getPresence");
		mService->bootstrap();
		QTRY_VERIFY_WITH_TIMEOUT(read("connected").toBool(), waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(calls("getPresence"), presence + 1, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(Tovik7ServiceTestAccess::pending(*mService), 0, waitLimit(5000));
	}
};

} // namespace orvelle::test
