/*
 * Keeps each tag behind its own pointer, so addresses handed out stay valid as the list grows.
 */
#include "printing/TVEZuTags.h"

#include "printing/TVEZuTag.h"

// Defined here, where TVEZuTag is complete: unique_ptr cannot delete a type that is only
// forward-declared.
TVEZuTags::TVEZuTags() = default;
TVEZuTags::~TVEZuTags() = default;

TVEZuTag* TVEZuTags::New()
{
    return Add(std::make_unique<TVEZuTag>());
}

TVEZuTag* TVEZuTags::Add(std::unique_ptr<TVEZuTag> tag)
{
    tags_.push_back(std::move(tag));
    tags_.back()->Sequencia = Count();
    return tags_.back().get();
}

TVEZuTag* TVEZuTags::AcharTag(const QByteArray& nome) const
{
    const QByteArray procurado = nome.toLower();
    for (const auto& tag : tags_) {
        if (tag->Nome() == procurado)
            return tag.get();
    }
    return nullptr;
}
