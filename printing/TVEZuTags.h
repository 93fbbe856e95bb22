#pragma once
// The owning list of the registered tags, in registration order.

#include <QByteArray>

#include <memory>
#include <vector>

class TVEZuTag;

class TVEZuTags {
public:
    TVEZuTags();
    ~TVEZuTags();
    TVEZuTags(const TVEZuTags&) = delete;
    TVEZuTags& operator=(const TVEZuTags&) = delete;

    // Creates a tag, adds it and returns it.
    TVEZuTag* New();
    // Appends the tag (the list owns it) and sets its Sequencia to the new count.
    TVEZuTag* Add(std::unique_ptr<TVEZuTag> tag);
    // The first tag whose name equals the lower-cased name; nullptr when none.
    TVEZuTag* AcharTag(const QByteArray& nome) const;

    int Count() const { return static_cast<int>(tags_.size()); }
    TVEZuTag* operator[](int indice) const { return tags_[static_cast<std::size_t>(indice)].get(); }

private:
    std::vector<std::unique_ptr<TVEZuTag>> tags_;
};
