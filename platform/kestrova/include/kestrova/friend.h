// Contacts of the telephony core stand-in.
#pragma once

#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

class Address;

class Friend {
public:
	// Bit values.
	enum class Capability { None = 0, GroupChat = 1, LimeX3Dh = 2, EphemeralMessages = 4 };

	std::string getName() const;
	void setName(const std::string &name);
	// The contact's main address, null when it has none.
	std::shared_ptr<Address> getAddress() const;
	void setAddress(const std::shared_ptr<Address> &address);

private:
	mutable std::mutex mMutex;
	std::string mName;
	std::shared_ptr<Address> mAddress;
};

} // namespace kestrova
