// A participant of a chat room or conference.
#pragma once

#include <memory>

namespace kestrova {

class Address;

class Participant {
public:
	enum class Role { Speaker = 0, Listener = 1, Unknown = 2 };

	explicit Participant(std::shared_ptr<const Address> address);

	// Null for a participant known without an address.
	std::shared_ptr<const Address> getAddress() const;

private:
	const std::shared_ptr<const Address> mAddress;
};

} // namespace kestrova
