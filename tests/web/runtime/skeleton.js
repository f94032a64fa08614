letterstat.ready.then(() => {
    document.getElementById('zustand').textContent = 'bereit';
});
