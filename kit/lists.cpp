// The list box and the file list box.
#include "kit/controls.h"
#include "kit/layout_numbers.h"

#include "kit/accessibility.h"
#include "kit/paths.h"
#include "kit/style.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>
#include <QScrollBar>
#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace kit {

// ---- ListBox --------------------------------------------------------------

ListBox::ListBox(QWidget *parent) : WidgetControl<QListWidget>(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setContextMenuPolicy(Qt::NoContextMenu);
    viewport()->setMouseTracking(true);
    // The chosen entry lights up like the game's displays: lime on dark rust.
    QPalette look = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        look.setColor(group, QPalette::Highlight, QColor(110, 56, 24));
        look.setColor(group, QPalette::HighlightedText, QColor(0, 255, 0));
    }
    setPalette(look);
}

void ListBox::AddItem(const QString &text)
{
    addEntry(text);
    announceNewText(this, count() - 1);  // a new message is read out as it comes
}

void ListBox::addEntry(const QString &text)
{
    auto *item = new QListWidgetItem(text);
    item->setSizeHint(QSize(1, itemHeight_));
    addItem(item);
}

QStringList ListBox::Items() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items << item(i)->text();
    return items;
}

void ListBox::mouseClick(QPoint local)
{
    // The point is the list's own: the entry under it becomes the selection.
    if (QListWidgetItem *entry = itemAt(viewport()->mapFrom(this, local)))
        setCurrentItem(entry);
    Control::mouseClick(local);
}

QPoint ListBox::keyClickPoint() const
{
    if (QListWidgetItem *entry = currentItem())
        return viewport()->mapTo(this, visualItemRect(entry).center());
    return Control::keyClickPoint();
}

bool ListBox::aimAtEntry(const QString &text, QPoint *local)
{
    const QList<QListWidgetItem *> found = findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    scrollToItem(found.first());
    *local = viewport()->mapTo(this, visualItemRect(found.first()).center());
    return true;
}

bool ListBox::applyProperty(const QString &key, const QJsonValue &value)
{
    if (key == QLatin1String("color")) {
        QPalette p = palette();
        p.setColor(QPalette::Base, parseColor(value));
        setPalette(p);
    } else if (key == QLatin1String("itemHeight"))
        itemHeight_ = layoutNumber(key, value, 1, 1000);
    else if (key == QLatin1String("items")) {
        for (const QJsonValue &item : value.toArray())
            AddItem(item.toString());
    } else
        return Control::applyProperty(key, value);
    return true;
}

void ListBox::dump(QJsonObject &out) const
{
    Control::dump(out);
    out.insert(QStringLiteral("items"), QJsonArray::fromStringList(Items()));
    out.insert(QStringLiteral("itemIndex"), currentRow());
    // Lay the items out now (the list does it lazily) to see whether they overflow.
    auto *self = const_cast<ListBox *>(this);
    self->executeDelayedItemsLayout();
    self->updateGeometries();
    out.insert(QStringLiteral("scrollBar"), verticalScrollBar()->maximum() > 0);
}


// ---- FileListBox ----------------------------------------------------------

void FileListBox::SetDirectory(const QString &path)
{
    const QFileInfo folder(resolvePath(path));
    directory_ = folder.isDir() ? folder.absoluteFilePath() : QDir::currentPath();
    refresh();
}

void FileListBox::refresh()
{
    clear();
    names_.clear();
    // Read by bytes: Qt leaves out a name that is not valid UTF-8 (a track
    // named in an old code page), and the player would never see that file.
    QList<QRegularExpression> patterns;
    for (const QString &pattern : mask_)
        patterns << QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive);
    if (DIR *folder = ::opendir(toLocalName(directory_).constData())) {
        while (const dirent *entry = ::readdir(folder)) {
            const QString name = fromLocalName(entry->d_name);
            // Hidden files (a "._" copy left by another system) are not the player's music.
            if (name.startsWith(QLatin1Char('.')))
                continue;
            struct stat info {};
            if (::stat(toLocalName(QDir(directory_).filePath(name)).constData(), &info) != 0 || !S_ISREG(info.st_mode))
                continue;
            // Matched as shown: the expressions refuse text with lone surrogates.
            if (std::any_of(patterns.cbegin(), patterns.cend(), [&](const QRegularExpression &p) { return p.match(shownName(name)).hasMatch(); }))
                names_ << name;
        }
        ::closedir(folder);
    }
    std::sort(names_.begin(), names_.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    for (const QString &name : names_)
        addEntry(shownName(name));
}

QString FileListBox::FileName() const
{
    if (currentRow() < 0 || currentRow() >= names_.size())
        return QString();
    return QDir(directory_).filePath(names_[currentRow()]);
}

bool FileListBox::applyProperty(const QString &key, const QJsonValue &value)
{
    if (key == QLatin1String("mask")) {
        mask_ = value.toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
        return true;
    }
    return ListBox::applyProperty(key, value);
}

void FileListBox::dump(QJsonObject &out) const
{
    ListBox::dump(out);
    out.insert(QStringLiteral("directory"), directory_);
    out.insert(QStringLiteral("fileName"), FileName());
}

}  // namespace kit
