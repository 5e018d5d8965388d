// Process-wide factory of the telephony core stand-in.
#pragma once

#include <memory>
#include <string>

namespace kestrova {

class Content;
class Core;

class Factory {
public:
	static std::shared_ptr<Factory> get();

	std::shared_ptr<Core> createCore(const std::string &configPath, const std::string &factoryConfigPath,
	                                 void *systemContext);
	// A content describing the file at filePath; null when there is no such file.
	std::shared_ptr<Content> createContentFromFile(const std::string &filePath);
};

} // namespace kestrova
